// A down-counting timer with a load and a control register.
module timer #(
    parameter WIDTH = 32
) (
    input              clk,
    input  [7:0]       addr,
    input  [WIDTH-1:0] wdata,
    output             irq
);
    reg [WIDTH-1:0] load;
    reg [WIDTH-1:0] count;
    reg             enable;

    always @(posedge clk) begin
        if (addr == 8'h00) load <= wdata;
        if (addr == 8'h04) enable <= wdata[0];
        if (enable) count <= (count == 0) ? load : count - 1;
    end

    assign irq = enable && (count == 0);
endmodule
